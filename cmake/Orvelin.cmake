# The functions with which every folder declares its targets.

include(${CMAKE_CURRENT_LIST_DIR}/Folders.cmake)

# The build tree is laid out like an installation: bin/ beside share/orvelin/assets/.
set(ORVELIN_ASSET_DIR ${PROJECT_BINARY_DIR}/share/orvelin/assets)
# The icons that the build draws for the desktop's theme, at their place in an installation.
set(ORVELIN_ICON_DIR ${PROJECT_BINARY_DIR}/share/icons/hicolor)

add_library(orvelin_pch OBJECT cmake/Precompiled.cpp)
target_link_libraries(orvelin_pch PRIVATE Qt6::Widgets)
target_precompile_headers(orvelin_pch PRIVATE
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <variant> <vector>
    <QtCore/QDateTime> <QtCore/QHash> <QtCore/QMap> <QtCore/QPointer> <QtCore/QUrl>
    <QtGui/QPainter> <QtGui/QPainterPath> <QtGui/qevent.h>
    <QtWidgets/QApplication> <QtWidgets/QBoxLayout> <QtWidgets/QLabel> <QtWidgets/QWidget>)

# Gives a target the shared precompiled header, and with it the definitions it was made with.
function(orvelin_use_pch target pch)
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# Adds every folder directly under `parent` that has a CMakeLists.txt.
function(orvelin_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# orvelin_add_library(SOURCES file... [DEPENDS target...] [PRIVATE_DEPENDS target...])
#
# Makes the library of the current folder under src/: platform/base gives orvelin_platform_base.
function(orvelin_add_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ target orvelin_${folder})

    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
    add_custom_command(OUTPUT layers.checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/Folders.cmake
            ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
        COMMENT "Checking the includes of ${folder}")

    add_library(${target} STATIC ${arg_SOURCES} layers.checked)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE_DEPENDS})
    orvelin_use_pch(${target} orvelin_pch)
endfunction()

# orvelin_add_executable(name SOURCES file... [DEPENDS target...])
function(orvelin_add_executable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE ${arg_DEPENDS})
    if(ORVELIN_SANITIZE)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    elseif(ORVELIN_SANITIZE_THREADS)
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ThreadSanitizerDefaults.cpp)
    endif()
    add_dependencies(${target} orvelin_assets)
endfunction()

# Test code shares a second precompiled header, which also holds GoogleTest and the printers with
# which it shows Qt's types. GoogleTest finds a printer only where a comparison is compiled: a
# source that missed them would print bytes, or, linked with one that has them, either.
function(orvelin_use_test_pch target)
    if(NOT TARGET orvelin_test_pch)
        add_library(orvelin_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
        target_include_directories(orvelin_test_pch PRIVATE
            ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(orvelin_test_pch PRIVATE Qt6::Widgets GTest::gmock)
        get_target_property(headers orvelin_pch PRECOMPILE_HEADERS)
        target_precompile_headers(orvelin_test_pch PRIVATE
            ${headers} <gmock/gmock.h> [["support/base/Printers.h"]])
    endif()
    orvelin_use_pch(${target} orvelin_test_pch)
endfunction()

# orvelin_add_test_support(SOURCES file... [DEPENDS target...])
#
# Makes the library of the current folder under tests/support/: base gives support_base, whose
# headers are included as "support/base/ManualClock.h".
function(orvelin_add_test_support)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;DEPENDS")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    add_library(support_${name} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
    target_include_directories(support_${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(support_${name} PUBLIC GTest::gmock ${arg_DEPENDS})
    orvelin_use_test_pch(support_${name})
endfunction()

# orvelin_add_tests(SOURCES file... [DEPENDS target...] [PROPERTIES name value...])
#
# Makes the test program of the current folder under tests/: platform/base gives
# platform_base_tests, with the CTest label "platform".
function(orvelin_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;DEPENDS;PROPERTIES")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ target ${folder}_tests)
    string(REGEX REPLACE "/.*" "" label ${folder})

    orvelin_add_executable(${target} SOURCES ${arg_SOURCES} DEPENDS support_main ${arg_DEPENDS})
    orvelin_use_test_pch(${target})
    orvelin_add_to_label(${label} ${target})
    gtest_discover_tests(${target} TEST_PREFIX ${label}. NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${label} TIMEOUT 300 ${arg_PROPERTIES})
endfunction()

# The target tests-<label> builds all that the tests of one label need.
function(orvelin_add_to_label label target)
    if(NOT TARGET tests-${label})
        add_custom_target(tests-${label})
    endif()
    add_dependencies(tests-${label} ${target})
endfunction()
