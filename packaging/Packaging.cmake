# What `cmake --install` lays out and what CPack packs: the game in bin/, its data in
# share/busyoffice/ (where the game looks for it, relative to its own folder), and what a desktop
# needs to show it in the menu and in software centres.

set(BUSY_APP_ID "org.busyoffice.BusyOffice")
set(BUSY_DATA_DESTINATION "share/busyoffice")

install(TARGETS busyoffice RUNTIME DESTINATION bin)
install(CODE [[
  if(NOT CMAKE_INSTALL_DO_STRIP)
    message(STATUS "The executable keeps its symbols; `cmake --install ... --strip` leaves them out (the package always does)")
  endif()]])

set(icon_svg "${BUSY_ASSET_DIR}/sprites/Icon/AppIcon.svg")
set(icon_dir "${CMAKE_BINARY_DIR}/packaging/icons")
set(icon_stamp "${icon_dir}.stamp")
add_custom_command(
  OUTPUT "${icon_stamp}"
  COMMAND iconsizes --svg "${icon_svg}" --name "${BUSY_APP_ID}" --out "${icon_dir}" 16 24 32 48 64 128 256 512
  COMMAND ${CMAKE_COMMAND} -E touch "${icon_stamp}"
  DEPENDS iconsizes "${icon_svg}"
  COMMENT "Drawing the icon sizes")
add_custom_target(icon_sizes ALL DEPENDS "${icon_stamp}")

# The committed data and what the build generated, merged; the tests' own pieces stay behind, and so
# does the icon's drawing: the game never shows it, the desktop takes it from share/icons below.
install(DIRECTORY "${BUSY_ASSET_DIR}/scenes" "${BUSY_ASSET_DIR}/prefabs" "${BUSY_ASSET_DIR}/sprites"
                  "${BUSY_ASSET_DIR}/voice"
        DESTINATION "${BUSY_DATA_DESTINATION}"
        PATTERN "Fixture" EXCLUDE
        PATTERN "Icon" EXCLUDE)
install(DIRECTORY "${BUSY_GENERATED_ASSET_DIR}/sprites" "${BUSY_GENERATED_ASSET_DIR}/sounds"
        DESTINATION "${BUSY_DATA_DESTINATION}"
        PATTERN "Fixture" EXCLUDE)
# The font is Debian's own (a dependency of the package), linked rather than copied: relative where
# the font lies under the same prefix (the package), so the link holds wherever the tree is
# unpacked, and absolute elsewhere (`cmake --install --prefix DIR`).
install(CODE "
  foreach(font \"${BUSY_FONT_BOLD}\" \"${BUSY_FONT_REGULAR}\")
    get_filename_component(name \"\${font}\" NAME)
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${BUSY_DATA_DESTINATION}/fonts\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
    set(target \"\${font}\")
    string(FIND \"\${font}\" \"\${CMAKE_INSTALL_PREFIX}/\" under)
    if(under EQUAL 0)
      file(RELATIVE_PATH target \"\${folder}\" \"\${font}\")
    endif()
    message(STATUS \"Linking: \$ENV{DESTDIR}\${folder}/\${name} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/\${name}\" SYMBOLIC)
  endforeach()")

# What Debian asks of every package: the copyright, the changelog and a manual page, compressed
# without a time stamp so the package is the same each time it is built.
set(doc_dir "${CMAKE_BINARY_DIR}/packaging/doc")
file(MAKE_DIRECTORY "${doc_dir}")
foreach(piece changelog busyoffice.6)
  add_custom_command(
    OUTPUT "${doc_dir}/${piece}.gz"
    COMMAND gzip -9n -c "${CMAKE_CURRENT_LIST_DIR}/${piece}" > "${doc_dir}/${piece}.gz"
    DEPENDS "${CMAKE_CURRENT_LIST_DIR}/${piece}"
    COMMENT "Compressing ${piece}")
  list(APPEND doc_files "${doc_dir}/${piece}.gz")
endforeach()
add_custom_target(package_docs ALL DEPENDS ${doc_files})
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" "${doc_dir}/changelog.gz" DESTINATION share/doc/busyoffice)
install(FILES "${doc_dir}/busyoffice.6.gz" DESTINATION share/man/man6)

install(FILES "${CMAKE_CURRENT_LIST_DIR}/${BUSY_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/${BUSY_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${icon_svg}" DESTINATION share/icons/hicolor/scalable/apps RENAME "${BUSY_APP_ID}.svg")
install(DIRECTORY "${icon_dir}/" DESTINATION share/icons/hicolor)

set(CPACK_PACKAGE_NAME "busyoffice")
set(CPACK_PACKAGE_VERSION "0.1.0")
set(CPACK_PACKAGE_VENDOR "The Busy Office team")
set(CPACK_PACKAGE_CONTACT "The Busy Office team <team@busyoffice.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bright office game for young children")
# Debian shows the description as lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Children run the stations of a small office: a lobby with a token machine
and seats, a counter desk with forms, bank notes and a stamp, an ATM and a
cafeteria. Made for small hands and for children who are only beginning to
read.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Where Debian files its games for children that teach (a game in "games" would belong in /usr/games).
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries, found from what the game links
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika")
include(CPack)
