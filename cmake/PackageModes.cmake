# Run by cpack once it has made the package. The members of the package's outer archive carry the
# modes of the files that cpack wrote them from, which the umask decides; each is given 0644, as
# dpkg-deb gives them, so that the package is the same bytes whatever the umask.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE ${package} end)
    # Each member has a header of 60 characters, its mode at 40 and its size at 48, and its data
    # padded to an even length; the first follows the archive's magic of 8.
    set(header 8)
    while(header LESS end)
        file(READ ${package} fields OFFSET ${header} LIMIT 60)
        string(SUBSTRING "${fields}" 40 8 mode)
        string(SUBSTRING "${fields}" 48 10 size)
        string(STRIP "${size}" size)
        if(NOT mode MATCHES "^100[0-7][0-7][0-7]  $" OR NOT size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package}: no archive member at byte ${header}")
        endif()
        math(EXPR at "${header} + 40")
        execute_process(
            COMMAND printf "100644  "
            COMMAND dd of=${package} bs=1 seek=${at} conv=notrunc status=none
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
