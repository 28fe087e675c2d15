# tarvolin_test(<name> SOURCES <files...> LIBS <libs...>)
# Builds one GoogleTest program and registers its tests with CTest. Tests run
# headless (SDL's dummy drivers, Qt's offscreen platform) in a working folder
# of their own, so the log file and fixtures they write stay out of the tree.
function(tarvolin_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The tests' own code is built without optimisation: it compiles more than
  # twice as fast, and the code under test keeps the build's flags.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${T_LIBS} testsupport GTest::gtest_main GTest::gmock)
  if(TARVOLIN_CONSOLE)
    # The console build keeps the handheld's behaviour: the desktop edition's
    # tests skip themselves there (BuildVariant.h).
    target_compile_definitions(${name} PRIVATE TARVOLIN_CONSOLE_BUILD)
  endif()
  if(CMAKE_CROSSCOMPILING)
    # The test runs under an emulator: slower, and unable to start a program
    # of this build without it (GameCommand puts it first).
    target_compile_definitions(${name} PRIVATE TARVOLIN_EMULATED)
  endif()
  set(workdir ${CMAKE_BINARY_DIR}/testrun/${name})
  file(MAKE_DIRECTORY ${workdir})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${workdir}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300
               # The tests of one program share its working folder and so
               # its log.txt, which each process empties when it starts: run
               # them one after another (other programs still run alongside).
               RESOURCE_LOCK ${name})
endfunction()
