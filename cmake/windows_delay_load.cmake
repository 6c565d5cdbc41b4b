# windows_delay_load.cmake: quorvale_delay_load(TARGET DLL...): TARGET loads these Windows DLLs
# when it first calls into one, not as it starts. Qt links them for what the game never or
# seldom does: Direct3D (d3d9, d3d11, dxgi) for its GPU paths, the file dialogs (comdlg32, and
# through it the printer spooler), the share, session and access checks of its file engine
# (netapi32, wtsapi32, authz, userenv). Loaded at start, they took a tenth of a second and
# some 10 MB under Wine, with its OpenGL, TLS and printing libraries behind them. Then the
# socket notifiers' Winsock (ws2_32), the precise timers' multimedia library (winmm, which
# brings the audio codec manager msacm32 and its drivers' registry) and OLE Automation
# (oleaut32, for accessibility and drag and drop): some 10 ms of every start under Wine.
#
# For each DLL a delay-import library with every export of mingw-w64's own import library is
# made, and TARGET's linker looks in that folder first, so that Qt's "-lDLL" finds it.
function(quorvale_delay_load target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/delay_load)
    file(MAKE_DIRECTORY ${folder})
    find_program(QUORVALE_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)
    find_program(QUORVALE_NM x86_64-w64-mingw32-nm REQUIRED)
    foreach(dll IN LISTS ARGN)
        find_file(import_library_${dll} lib${dll}.a PATHS /usr/x86_64-w64-mingw32/lib
                  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
        set(import_library ${import_library_${dll}})
        # The exports, as the import library names them (__imp_NAME).
        execute_process(COMMAND ${QUORVALE_NM} --defined-only ${import_library}
                        OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCHALL "__imp_[A-Za-z0-9_@?$]+" exports "${symbols}")
        list(TRANSFORM exports REPLACE "^__imp_" "")
        list(REMOVE_DUPLICATES exports)
        list(JOIN exports "\n" exports)
        file(WRITE ${folder}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
        execute_process(COMMAND ${QUORVALE_DLLTOOL} --input-def ${folder}/${dll}.def
                                --dllname ${dll}.dll --output-delaylib ${folder}/lib${dll}.a
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    target_link_directories(${target} BEFORE PRIVATE ${folder})
endfunction()
