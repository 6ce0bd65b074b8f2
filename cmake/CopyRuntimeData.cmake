# SPDX-FileCopyrightText: 2026 Wordrop developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE=<repo> -DDEST=<build> -P CopyRuntimeData.cmake
# Puts a fresh copy of the run-time data folders beside the program.
foreach(folder Categories Media Help)
  file(REMOVE_RECURSE ${DEST}/${folder})
  file(COPY ${SOURCE}/${folder} DESTINATION ${DEST})
endforeach()
