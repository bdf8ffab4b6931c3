# Installs the program's skins into <build>/data/skins as a copy, never as a link: the
# skin loader writes skin.bin into a skin folder it may write, and that must never be
# the source tree. Each skin's fonts come from Debian's fonts-dejavu-core as its
# fonts/fonts.list names them ("name.ttf=DejaVu file" lines), copied unmodified with
# the package's copyright file beside them as LICENSE.dejavu; the fonts are never part
# of the source tree.
set(KWEL_FONT_COPYRIGHT_FILE "/usr/share/doc/fonts-dejavu-core/copyright" CACHE FILEPATH
    "the copyright and licence file of the DejaVu fonts")

function(kwel_install_skins source destination)
  # A build folder made before the skins were copied links them; writing through that
  # link would put skin.bin into the source tree.
  if(IS_SYMLINK "${destination}")
    file(REMOVE "${destination}")
  endif()
  file(GLOB_RECURSE skin_files CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*")
  foreach(file IN LISTS skin_files)
    if(file MATCHES "(^|/)skin\\.bin$")
      continue()
    endif()
    # configure_file copies again whenever the source changes and re-runs CMake when
    # it does.
    configure_file("${source}/${file}" "${destination}/${file}" COPYONLY)
  endforeach()

  file(GLOB font_lists "${source}/*/fonts/fonts.list")
  foreach(list_file IN LISTS font_lists)
    get_filename_component(fonts_folder "${list_file}" DIRECTORY)
    file(RELATIVE_PATH fonts_relative "${source}" "${fonts_folder}")
    set(target_folder "${destination}/${fonts_relative}")
    file(STRINGS "${list_file}" rows REGEX "^[^#].*=")
    foreach(row IN LISTS rows)
      string(REPLACE "=" ";" parts "${row}")
      list(GET parts 0 target_name)
      list(GET parts 1 source_name)
      if(EXISTS "${KWEL_FONT_SOURCE_DIR}/${source_name}")
        configure_file("${KWEL_FONT_SOURCE_DIR}/${source_name}" "${target_folder}/${target_name}" COPYONLY)
      else()
        message(WARNING "skin font ${fonts_relative}/${target_name}: ${source_name} is not installed "
                        "(Debian package fonts-dejavu-core)")
      endif()
    endforeach()
    if(EXISTS "${KWEL_FONT_COPYRIGHT_FILE}")
      configure_file("${KWEL_FONT_COPYRIGHT_FILE}" "${target_folder}/LICENSE.dejavu" COPYONLY)
    endif()
  endforeach()
endfunction()

kwel_install_skins("${CMAKE_SOURCE_DIR}/data/skins" "${CMAKE_BINARY_DIR}/data/skins")
