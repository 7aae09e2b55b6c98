# Unity builds: most of a source's compile time goes into the Qt headers it includes, so the sources
# of a target are compiled a few at a time, each group as one file that includes them.
#
# The groups are made per folder, at most ZENTROVA_UNITY_GROUP_SIZE sources each in name order, so
# a file added to one folder leaves the groups of every other folder as they were. Two sources that
# define the same name in their anonymous namespaces cannot share a group (the compiler says
# "redefinition of '{anonymous}::...'" in a unity_*.cxx): give one of the names a spelling of its
# own, or list the source under SEPARATE, which compiles it on its own.
#
# Each group also costs a fixed share (loading the precompiled header, the templates its headers
# instantiate): about half a second. Where a target has many small folders, PACK names folders
# (ending in "/") and sources that compile in the same groups; a source named in a pack leaves its
# folder's pack. A pack must hold no two sources that define the same anonymous name.
option(ZENTROVA_UNITY_BUILD "Compile the sources of each target in unity groups" ON)
set(ZENTROVA_UNITY_GROUP_SIZE 32 CACHE STRING "Most sources in one unity group")

# zentrova_unity_build(<target> [SEPARATE <source>...] [PACK <folder>/|<source>...]...), paths
# relative to the target's folder.
function(zentrova_unity_build target)
    if(NOT ZENTROVA_UNITY_BUILD)
        return()
    endif()
    get_target_property(base ${target} SOURCE_DIR)
    set(mode)
    set(separate)
    set(packs 0)
    foreach(arg ${ARGN})
        if(arg STREQUAL "SEPARATE")
            set(mode separate)
        elseif(arg STREQUAL "PACK")
            set(mode pack)
            math(EXPR packs "${packs} + 1")
        elseif(mode STREQUAL "separate")
            cmake_path(ABSOLUTE_PATH arg BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE source)
            list(APPEND separate ${source})
        elseif(mode STREQUAL "pack" AND arg MATCHES "/$")
            cmake_path(ABSOLUTE_PATH arg BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE folder)
            string(REGEX REPLACE "/$" "" folder "${folder}")
            string(MAKE_C_IDENTIFIER "${folder}" id)
            set(folder_pack_${id} pack${packs})
        elseif(mode STREQUAL "pack")
            cmake_path(ABSOLUTE_PATH arg BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE source)
            if(NOT EXISTS ${source})
                message(AUTHOR_WARNING "${target}: the unity pack names ${arg}, which is gone")
            endif()
            string(MAKE_C_IDENTIFIER "${source}" id)
            set(source_pack_${id} pack${packs})
        else()
            message(FATAL_ERROR "zentrova_unity_build(${target}): unexpected ${arg}")
        endif()
    endforeach()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set(grouped)
    foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${base} NORMALIZE)
        if(NOT source IN_LIST separate)
            list(APPEND grouped ${source})
        endif()
    endforeach()
    list(SORT grouped)
    foreach(source ${grouped})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${source}" source_id)
        string(MAKE_C_IDENTIFIER "${folder}" folder_id)
        if(DEFINED source_pack_${source_id})
            set(name ${source_pack_${source_id}})
        elseif(DEFINED folder_pack_${folder_id})
            set(name ${folder_pack_${folder_id}})
        else()
            cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${base} OUTPUT_VARIABLE name)
            if(name STREQUAL ".")
                set(name top)
            endif()
        endif()
        string(MAKE_C_IDENTIFIER "${target}_${name}" key)
        if(NOT DEFINED count_${key})
            set(count_${key} 0)
        endif()
        math(EXPR group "${count_${key}} / ${ZENTROVA_UNITY_GROUP_SIZE}")
        math(EXPR count_${key} "${count_${key}} + 1")
        set_source_files_properties(${source} TARGET_DIRECTORY ${target}
            PROPERTIES UNITY_GROUP ${key}_${group})
    endforeach()
    # Sources without a group (SEPARATE, and those the build generates) compile on their own.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
