# hardening.cmake: the exploit mitigations every Linux build of the game carries by default, and
# those of the Windows build, given to each of our own targets by quorvale_project_target
# (project_targets.cmake).
# Leaves QUORVALE_UNHARDENED_BECAUSE empty when they apply, or says why they do not;
# QUORVALE_FORTIFIED_CONFIG is a condition, true in the configurations built fortified.
set(QUORVALE_UNHARDENED_BECAUSE "")
if(QUORVALE_SANITIZE OR QUORVALE_FUZZ)
    # The sanitizer runtimes replace the allocator and the string functions, and the fortified
    # variants would hide accesses from them.
    string(CONCAT QUORVALE_UNHARDENED_BECAUSE
        "a sanitizer build is made without the mitigations on purpose: it is never shipped, "
        "and its runtime replaces the allocator and the string functions that fortifying "
        "would check; the builds without sanitizers (presets default and ci) are checked")
elseif(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT MINGW)
    set(QUORVALE_UNHARDENED_BECAUSE "the mitigations here are those of Linux and MinGW builds")
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(Clang|GNU)$")
    set(QUORVALE_UNHARDENED_BECAUSE "the flags here are those of g++ and clang++")
endif()

# glibc's checked string and memory functions need optimisation (it warns without it). A
# toolchain that already defines _FORTIFY_SOURCE gets ours instead, with no redefinition warning.
set(QUORVALE_FORTIFIED_CONFIG "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

if(NOT QUORVALE_UNHARDENED_BECAUSE AND NOT MINGW)
    include(CheckPIESupported)
    check_pie_supported(OUTPUT_VARIABLE quorvale_pie_output LANGUAGES CXX)
    if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
        message(FATAL_ERROR "The linker cannot make a position-independent executable:\n"
                            "${quorvale_pie_output}")
    endif()
endif()

# The mitigations of one target: nothing where QUORVALE_UNHARDENED_BECAUSE says why not.
function(quorvale_harden target)
    if(QUORVALE_UNHARDENED_BECAUSE)
        return()
    endif()
    if(MINGW)
        # Windows moves the program to a random address (anywhere in the 64-bit space) and
        # executes nothing from its data. Recent linkers do this unasked; these say so.
        target_link_options(${target} PRIVATE LINKER:--dynamicbase,--high-entropy-va,--nxcompat)
        return()
    endif()
    # A position-independent executable, so that address-space randomisation moves the game's
    # own code too, not only its libraries.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # Full RELRO: every symbol bound at start, then the relocated data made read-only.
    target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
    target_compile_options(${target} PRIVATE
        -fstack-protector-strong
        $<${QUORVALE_FORTIFIED_CONFIG}:-U_FORTIFY_SOURCE>
        $<${QUORVALE_FORTIFIED_CONFIG}:-D_FORTIFY_SOURCE=2>)
endfunction()
