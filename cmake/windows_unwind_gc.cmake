# windows_unwind_gc.cmake: every Windows program of the build is linked with mingw-w64's own
# linker script but for one line, so that --gc-sections (which the static Qt asks for) can drop
# the functions nothing calls.
#
# The default script keeps every function's unwind entry (KEEP(*(.pdata*))), and the entry
# names its function, so no function of an archive member the link pulls in was ever dropped:
# with Qt's virtual tables and meta-objects behind them, some 1.2 MB of code nothing reaches.
# Without the KEEP the entries are no longer reasons to keep a function, yet the linker still
# writes every .pdata and .xdata section it is given (binutils 2.40 and 2.44 alike): the entries
# of the functions kept stay whole, and those of the functions dropped become empty ranges at
# address 0, sorted first, which no search for an address ever lands in. The unwind data
# itself (.xdata) stays kept as before, so the personality routines and the exception tables
# it names stay as well. The exception tests under Wine throw through Qt's own functions.
#
# The script is the linker's own (ld --verbose), so it follows Debian's binutils; the build
# stops if the line it changes is not there.
function(quorvale_windows_unwind_gc)
    find_program(QUORVALE_MINGW_LD x86_64-w64-mingw32-ld REQUIRED)
    execute_process(COMMAND ${QUORVALE_MINGW_LD} --verbose OUTPUT_VARIABLE verbose
                    COMMAND_ERROR_IS_FATAL ANY)
    # The script is what stands between the two lines of "=" ld prints around it.
    string(REGEX MATCH "\n=+\n(.*)\n=+\n" script_block "${verbose}")
    set(script "${CMAKE_MATCH_1}")
    set(kept_entries "KEEP(*(.pdata*))")
    string(FIND "${script}" "${kept_entries}" at)
    if(script STREQUAL "" OR at EQUAL -1)
        message(FATAL_ERROR "${QUORVALE_MINGW_LD}'s default script has no ${kept_entries}")
    endif()
    string(REPLACE "${kept_entries}" "*(.pdata*)" script "${script}")
    set(file ${CMAKE_BINARY_DIR}/windows_unwind_gc.ld)
    file(CONFIGURE OUTPUT ${file} CONTENT "${script}\n" @ONLY)
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:LINKER:-T,${file}>)
endfunction()
