# Brings the shipped files (data/ and editor/images/) into the run folder.
# A file is copied when the run folder lacks it, or when the run folder still
# holds exactly the copy shipped last time (remembered under STAMP_DIR); a file
# that no longer ships goes from the run folder on the same condition (a music
# track replaced by another kind of file must not stay in the game's list). A
# file that a player or designer changed or made there is never overwritten or
# deleted.
foreach(tree data editor/images)
  file(GLOB_RECURSE shipped RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${tree}/*)
  foreach(rel ${shipped})
    set(src ${SOURCE_DIR}/${rel})
    set(dst ${RUN_DIR}/${rel})
    set(stamp ${STAMP_DIR}/${rel})
    file(SHA256 ${src} srcHash)
    set(dstHash "")
    set(stampHash "")
    if(EXISTS ${dst})
      file(SHA256 ${dst} dstHash)
    endif()
    if(EXISTS ${stamp})
      file(SHA256 ${stamp} stampHash)
    endif()
    set(copy FALSE)
    if(dstHash STREQUAL "" OR (dstHash STREQUAL stampHash AND NOT srcHash STREQUAL stampHash))
      set(copy TRUE)
    endif()
    # COPY_FILE copies whatever the times say: file(COPY) passes over a
    # changed file that bears the same modification time.
    if(copy)
      get_filename_component(dir ${dst} DIRECTORY)
      file(MAKE_DIRECTORY ${dir})
      file(COPY_FILE ${src} ${dst})
    endif()
    if(copy OR (dstHash STREQUAL srcHash AND NOT stampHash STREQUAL srcHash))
      get_filename_component(stampDir ${stamp} DIRECTORY)
      file(MAKE_DIRECTORY ${stampDir})
      file(COPY_FILE ${src} ${stamp})
    endif()
  endforeach()
endforeach()

# Copies shipped before whose source is gone: the run folder's file goes when
# it is still that copy; the remembered copy goes either way, so a changed
# file is the player's or designer's from then on.
foreach(tree data editor/images)
  file(GLOB_RECURSE remembered RELATIVE ${STAMP_DIR} ${STAMP_DIR}/${tree}/*)
  foreach(rel ${remembered})
    if(EXISTS ${SOURCE_DIR}/${rel})
      continue()
    endif()
    set(dst ${RUN_DIR}/${rel})
    set(stamp ${STAMP_DIR}/${rel})
    if(EXISTS ${dst} AND NOT IS_DIRECTORY ${dst})
      file(SHA256 ${dst} dstHash)
      file(SHA256 ${stamp} stampHash)
      if(dstHash STREQUAL stampHash)
        file(REMOVE ${dst})
      endif()
    endif()
    file(REMOVE ${stamp})
  endforeach()
endforeach()
