# The site a browser loads: the game as busyoffice.js, .wasm, .worker.js and .data (the installed
# game's data folder, packed), beside the page, its manifest, icons and service worker. All of it is
# written to site/ in the build folder, a plain folder for any static host.

set(BUSY_WEB_DATA "" CACHE PATH "The share/busyoffice folder of the desktop build's install")
if(NOT IS_DIRECTORY "${BUSY_WEB_DATA}/scenes")
  message(FATAL_ERROR "BUSY_WEB_DATA must name an installed data folder (tools/web-build makes one)")
endif()
set(site "${CMAKE_BINARY_DIR}/site")
set(page_dir "${CMAKE_SOURCE_DIR}/web")
file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${BUSY_WEB_DATA}/*")

set_target_properties(busyoffice PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js"
                      LINK_DEPENDS "${page_dir}/busyoffice-pre.js;${page_dir}/sdl-needs.js;${data_files}")
target_link_options(busyoffice PRIVATE
  # The game's picture, scene-reading and text threads start from a pool made before the game
  # starts: a thread a page starts later only runs once the page's script has returned, so one the
  # main thread then waits for never runs. At most: the scene reader, the text thread, two scenes'
  # picture batches of four and the batch behind a zoom; the pool leaves room beyond that.
  -sPTHREAD_POOL_SIZE=16
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAXIMUM_MEMORY=2147483648
  -sENVIRONMENT=web,worker -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall
  --js-library "${page_dir}/sdl-needs.js" -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=busy_sdl_needs
  --pre-js "${page_dir}/busyoffice-pre.js"
  "--preload-file=${BUSY_WEB_DATA}@/share/busyoffice")

# The page's own files, and the service worker with the list and fingerprint of every file.
set(page_files index.html busyoffice.webmanifest)
add_custom_command(TARGET busyoffice POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_files} "${site}"
  COMMAND ${CMAKE_COMMAND} -D "SITE=${site}" -D "TEMPLATE=${page_dir}/service-worker.js.in"
          -P "${page_dir}/WriteServiceWorker.cmake"
  WORKING_DIRECTORY "${page_dir}"
  COMMENT "Laying out the site")
