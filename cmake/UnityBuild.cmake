# Unity builds: most of a source's compile time goes into the Qt headers it includes, so the sources
# of a target are compiled a few at a time, each group as one file that includes them.
#
# The groups are made per folder, at most ZENTROVA_UNITY_GROUP_SIZE sources each in name order, so
# a file added to one folder leaves the groups of every other folder as they were. Two sources that
# define the same name in their anonymous namespaces cannot share a group (the compiler says
# "redefinition of '{anonymous}::...'" in a unity_*.cxx): give one of the names a spelling of its
# own, or list the source under SEPARATE, which compiles it on its own.
option(ZENTROVA_UNITY_BUILD "Compile the sources of each target in unity groups" ON)
set(ZENTROVA_UNITY_GROUP_SIZE 16 CACHE STRING "Most sources in one unity group")

# zentrova_unity_build(<target> [SEPARATE <source>...]), sources relative to the target's folder.
function(zentrova_unity_build target)
    cmake_parse_arguments(UNITY "" "" "SEPARATE" ${ARGN})
    if(NOT ZENTROVA_UNITY_BUILD)
        return()
    endif()
    get_target_property(base ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set(separate)
    foreach(source ${UNITY_SEPARATE})
        list(APPEND separate ${base}/${source})
    endforeach()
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
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${base})
        if(folder STREQUAL ".")
            set(folder top)
        endif()
        string(MAKE_C_IDENTIFIER "${target}_${folder}" key)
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
