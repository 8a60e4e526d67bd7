# Instrumented builds, each in a build directory of its own:
#   VELMORA_SANITIZE: AddressSanitizer (with leak checking) and UndefinedBehaviorSanitizer; any
#                     report ends the process, so a test that triggers one fails.
#   VELMORA_FUZZ:     the libFuzzer targets in fuzz/ (needs clang); implies VELMORA_SANITIZE.
option(VELMORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMORA_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(VELMORA_SANITIZE OR VELMORA_FUZZ)
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${flags})
  add_link_options(${flags})
endif()
if(VELMORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMORA_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
