# What "make install" puts under the prefix. The game looks for its data in
# <prefix>/share/tarvolin when started from <prefix>/bin, so the two stay in
# step whatever the prefix.
install(TARGETS tarvolin RUNTIME DESTINATION bin)
if(TARVOLIN_EDITOR)
  install(TARGETS tarvedit RUNTIME DESTINATION bin)
  install(FILES ${CMAKE_SOURCE_DIR}/dist/tarvedit.desktop DESTINATION share/applications)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/editor/images DESTINATION share/tarvolin/editor)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data DESTINATION share/tarvolin)
install(FILES ${CMAKE_SOURCE_DIR}/dist/tarvolin.desktop DESTINATION share/applications)
foreach(size 32 48 128 256)
  # The media tool makes these; a tree without them yet installs the rest.
  install(FILES ${CMAKE_SOURCE_DIR}/dist/icons/tarvolin-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME tarvolin.png OPTIONAL)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION share/doc/tarvolin)
