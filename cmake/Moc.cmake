# moc follows a header's includes to learn the macros it may meet in a class. AUTOMOC hands it the
# compiler's own include folders as well, so for every header it also read the C++ library behind
# each Qt header: two thirds of its time (0.15 s a header, 155 headers), for not one macro that a
# Q_OBJECT class here needs. moc runs through a script that leaves those folders out. Its output is
# byte for byte what it was; the Qt folders stay, since Qt's headers define macros moc does use.
get_target_property(ZENTROVA_QT_MOC Qt6::moc LOCATION)
set(ZENTROVA_MOC ${CMAKE_BINARY_DIR}/moc-without-compiler-folders)
set(compiler_folders)
foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(APPEND compiler_folders "\"-I${folder}\"")
endforeach()
list(JOIN compiler_folders "|" compiler_folders)
file(CONFIGURE OUTPUT ${ZENTROVA_MOC} CONTENT [=[#!/bin/sh
# Made by cmake/Moc.cmake: moc without the compiler's own include folders.
for arg do
    shift
    case $arg in
        @compiler_folders@) ;;
        *) set -- "$@" "$arg" ;;
    esac
done
exec "@ZENTROVA_QT_MOC@" "$@"
]=] @ONLY)
file(CHMOD ${ZENTROVA_MOC} FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Gives every target made so far under `folder` that runs AUTOMOC the script as its moc.
function(zentrova_moc_without_compiler_folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${ZENTROVA_MOC})
        endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder ${subfolders})
        zentrova_moc_without_compiler_folders(${subfolder})
    endforeach()
endfunction()
