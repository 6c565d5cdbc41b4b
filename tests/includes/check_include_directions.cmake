# check_grid_independent.cmake: fails when the grid library's include path or link list names
# anything of the rules (FORBIDDEN), so the widget cannot come to depend on them unnoticed.
# The lists arrive joined with "|", which survives the test's command line.
foreach(list INCLUDES LINKS FORBIDDEN)
    string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
foreach(forbidden IN LISTS FORBIDDEN)
    foreach(entry IN LISTS INCLUDES LINKS)
        string(FIND "${entry}" "${forbidden}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "the grid depends on the rules: '${entry}' names '${forbidden}'")
        endif()
    endforeach()
endforeach()
list(LENGTH INCLUDES include_count)
if(include_count EQUAL 0)
    message(FATAL_ERROR "the grid's include path came through empty: nothing was checked")
endif()
message(STATUS "the grid's include path and links name nothing of the rules")
