# The browser program and the site it is served from. One module holds both
# games; each page picks its game with the --game argument it passes.
set(GRAVMOOR_WEB_SITE "${PROJECT_SOURCE_DIR}/build-web/site" CACHE PATH "Folder of the served browser site")
set(GRAVMOOR_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "Font packed into the site's data file, at the path the desktop reads it from")

target_link_options(gravmoor PRIVATE
  # Levels and the physics world grow the heap past the first size.
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # Saved data lives in IndexedDB through the IDBFS file system.
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,callMain,ENV,UTF8ToString
  "--preload-file=${GRAVMOOR_WEB_FONT}@${GRAVMOOR_WEB_FONT}")
set_property(TARGET gravmoor APPEND PROPERTY LINK_DEPENDS "${GRAVMOOR_WEB_FONT}")

# The site: the module's three files beside the pages of web/.
file(GLOB_RECURSE gravmoor_web_pages CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/web/*")
add_custom_target(gravmoor_site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${GRAVMOOR_WEB_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    "$<TARGET_FILE_DIR:gravmoor>/gravmoor.js" "$<TARGET_FILE_DIR:gravmoor>/gravmoor.wasm"
    "$<TARGET_FILE_DIR:gravmoor>/gravmoor.data" "${GRAVMOOR_WEB_SITE}/"
  COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/web -DTO=${GRAVMOOR_WEB_SITE}
    -P "${PROJECT_SOURCE_DIR}/cmake/GravmoorCopyPages.cmake"
  DEPENDS gravmoor ${gravmoor_web_pages}
  COMMENT "Site in ${GRAVMOOR_WEB_SITE}"
  VERBATIM)
