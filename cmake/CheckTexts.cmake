# cmake -P CheckTexts.cmake: fails if the code names a text that some language lacks.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)

# Sets `result` to the first group of every match of `pattern` in the files that `ARGN` globs.
function(collect result pattern)
    set(found)
    file(GLOB_RECURSE files ${ARGN})
    foreach(file IN LISTS files)
        file(READ ${file} content)
        # Inside a match, any of these would break the list of matches.
        string(REGEX REPLACE "[];[]" "_" content "${content}")
        string(REGEX MATCHALL "${pattern}" matches "${content}")
        list(TRANSFORM matches REPLACE "${pattern}" "\\1")
        list(APPEND found ${matches})
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

collect(translated "qtTrId\\([ \n]*\"([^\"]+)\"" ${root}/src/*.h ${root}/src/*.cpp)
collect(marked "QT_TRID_NOOP\\([ \n]*\"([^\"]+)\"" ${root}/src/*.h ${root}/src/*.cpp)
# The helpers that take a key known only at run time may still be handed a literal one.
collect(localized "localizeString\\([ \n]*u?\"([^\"]+)\"" ${root}/src/*.h ${root}/src/*.cpp)
collect(looked_up "Texts::text\\([ \n]*u?\"([^\"]+)\"" ${root}/src/*.h ${root}/src/*.cpp)

foreach(language IN LISTS ORVELIN_LANGUAGES)
    collect(known "id=\"([^\"]+)\">[ \n]*<source></source>[ \n]*<translation>[^<]"
        ${root}/assets/translations/*_${language}.ts)
    set(missing ${translated} ${marked} ${localized} ${looked_up})
    list(REMOVE_DUPLICATES missing)
    list(REMOVE_ITEM missing "" ${known})
    if(missing)
        list(JOIN missing " " missing)
        message(SEND_ERROR "error: no \"${language}\" text for: ${missing}")
    endif()
endforeach()
