# Writes the console's SD-card package: a zip with one folder "tarvolin"
# holding the game as tarvolin.gpe (the name the console's menu starts), the
# data/ folder it reads, the card's README.txt and the licence (LICENSE, when
# the source tree has one; the fonts' licences are inside data/fonts/).
#   cmake -DSOURCE_DIR=... -DGAME=... -DSTRIP=... -DSTAGE_DIR=... -DOUTPUT=... -P ConsolePackage.cmake
foreach(var SOURCE_DIR GAME STRIP STAGE_DIR OUTPUT)
  if(NOT ${var})
    message(FATAL_ERROR "ConsolePackage: ${var} not set")
  endif()
endforeach()

set(folder ${STAGE_DIR}/tarvolin)
file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${folder})

# Symbols stay in the build folder's copy; the card gets the stripped one.
execute_process(COMMAND ${STRIP} -o ${folder}/tarvolin.gpe ${GAME} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ConsolePackage: ${STRIP} failed on ${GAME}")
endif()
file(COPY ${SOURCE_DIR}/data DESTINATION ${folder})
file(COPY ${SOURCE_DIR}/console/README.txt DESTINATION ${folder})
if(EXISTS ${SOURCE_DIR}/LICENSE)
  file(COPY ${SOURCE_DIR}/LICENSE DESTINATION ${folder})
endif()

file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip tarvolin
                WORKING_DIRECTORY ${STAGE_DIR} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "ConsolePackage: could not write ${OUTPUT}")
endif()
