# Instrumented builds, each in its own build folder: TRAINER_SANITIZE builds the whole program and
# its tests under AddressSanitizer and UndefinedBehaviorSanitizer; TRAINER_FUZZ also prepares
# every object for libFuzzer and adds the fuzz targets of tests/fuzz (clang only).
option(TRAINER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TRAINER_FUZZ "Build the libFuzzer targets (clang only), sanitizers included" OFF)

if(TRAINER_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TRAINER_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

if(TRAINER_SANITIZE OR TRAINER_FUZZ)
  # Any report ends the process, so a test or a fuzz run cannot pass over it.
  set(TRAINER_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  add_compile_options(${TRAINER_SANITIZER_FLAGS})
  add_link_options(${TRAINER_SANITIZER_FLAGS})
endif()

if(TRAINER_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
