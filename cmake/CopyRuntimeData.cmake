# cmake -DSOURCE=<repo> -DDEST=<build> -P CopyRuntimeData.cmake
# Puts a fresh copy of the run-time data folders beside the program. A folder
# that is not there yet (a fresh clone before the assets land) is skipped.
foreach(folder Categories Media Help)
  file(REMOVE_RECURSE ${DEST}/${folder})
  if(IS_DIRECTORY ${SOURCE}/${folder})
    file(COPY ${SOURCE}/${folder} DESTINATION ${DEST})
  endif()
endforeach()
