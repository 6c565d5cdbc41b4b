# sanitizers.cmake: QUORVALE_SANITIZE builds every target with AddressSanitizer and UBSan.
option(QUORVALE_SANITIZE
       "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang or g++)" OFF)

if(QUORVALE_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(Clang|GNU)$")
        message(FATAL_ERROR "QUORVALE_SANITIZE needs clang++ or g++, not ${CMAKE_CXX_COMPILER_ID}")
    endif()
    # Any undefined behaviour stops the program like a memory error does, so no report can
    # scroll past in a passing test; frame pointers keep the reported stacks whole.
    set(quorvale_sanitizer_flags
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${quorvale_sanitizer_flags})
    add_link_options(${quorvale_sanitizer_flags})
endif()
