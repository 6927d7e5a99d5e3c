# cmake -DFOLDER=core -P CheckLayers.cmake: fails if src/core includes a higher folder.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)

list(FIND ORVELIN_FOLDERS ${FOLDER} position)
math(EXPR count "${position} + 1")
list(SUBLIST ORVELIN_FOLDERS 0 ${count} allowed)
list(JOIN allowed "|" allowed)
list(JOIN ORVELIN_FOLDERS "|" any)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH root)
file(GLOB_RECURSE files ${root}/src/${FOLDER}/*.h ${root}/src/${FOLDER}/*.cpp)
foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^# *include *[\"<](${any}|\\.\\.)/")
    list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
    foreach(include IN LISTS includes)
        message(SEND_ERROR "${file}: error: '${include}' goes against the order of folders")
    endforeach()
endforeach()

# The collaborators of the main controller that are handed the parts they command, and tell it the
# rest by their signals, must not reach for the controller itself.
set(handed_their_parts
    controller/ChannelCoordinator controller/MasterTimer controller/OnVideoIndicators
    controller/PlayDispatch controller/PlayerScreens
    controller/LocalSettings controller/Notices controller/Screens
    controller/SessionLifecycle controller/StartupFlow
    layouts/Layout layouts/SetTopBoxLayout layouts/WebLayout menu/MenuContext menu/MenuPages)
if(FOLDER STREQUAL "app")
    foreach(name IN LISTS handed_their_parts)
        # A page of a class may live in a source of its own, without a header.
        file(GLOB sources ${root}/src/app/${name}.h ${root}/src/app/${name}.cpp)
        if(NOT sources)
            message(SEND_ERROR "src/app/${name}: error: no such collaborator to check")
        endif()
        foreach(file IN LISTS sources)
            file(STRINGS ${file} broker REGEX "^# *include *\"app/MirnakMenu\\.h\"")
            if(broker)
                message(SEND_ERROR "${file}: error: it is handed what it commands, not the controller")
            endif()
        endforeach()
    endforeach()
endif()
