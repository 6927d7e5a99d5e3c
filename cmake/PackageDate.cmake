# Read by cpack before it packs. Unless the environment says otherwise, every date in the package
# is that of the changelog's latest entry, so that one tree packs to the same bytes in any folder,
# time zone or hour.

if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(
        COMMAND dpkg-parsechangelog --file ${CPACK_ORVELIN_CHANGELOG} --show-field Timestamp
        OUTPUT_VARIABLE timestamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{SOURCE_DATE_EPOCH} ${timestamp})
endif()
