# Installs the program's built-in fonts into <build>/data/fonts, where the font
# system finds them ($FONTDATA searches upward from the program's folder for
# data/fonts). The fonts are Debian's free DejaVu fonts (fonts-dejavu-core and
# fonts-dejavu-extra, Bitstream Vera licence: copies may be made and distributed
# freely; only modified fonts must be renamed), copied unmodified under the file
# names the program asks for. Each name lists its choices in order of preference;
# a name none of whose choices is installed stays missing, which leaves its font
# slot empty.
set(KWEL_FONT_SOURCE_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "folder of the DejaVu TrueType fonts")

set(kwel_font_table
  "Achafexp.ttf=DejaVuSerif-Bold.ttf"
  "Achafita.ttf=DejaVuSerif-Italic.ttf,DejaVuSerif.ttf"
  "Achaflft.ttf=DejaVuSerifCondensed-Italic.ttf,DejaVuSerif.ttf"
  "Achafont.ttf=DejaVuSerif.ttf"
  "Achafout.ttf=DejaVuSans-ExtraLight.ttf,DejaVuSans.ttf"
  "Achafsex.ttf=DejaVuSans-Bold.ttf"
  "VornScript.ttf=DejaVuSerif-BoldItalic.ttf,DejaVuSerif-Bold.ttf"
  "BabelSans-BoldOblique.ttf=DejaVuSans-BoldOblique.ttf,DejaVuSans-Bold.ttf"
  "BabelSans-Bold.ttf=DejaVuSans-Bold.ttf"
  "BabelSans-Oblique.ttf=DejaVuSans-Oblique.ttf,DejaVuSans.ttf"
  "BabelSans.ttf=DejaVuSans.ttf"
  "Impressed Metal.ttf=DejaVuSerifCondensed-Bold.ttf,DejaVuSerif-Bold.ttf"
  "WeekdaysRomanSlant.ttf=DejaVuSerifCondensed-Italic.ttf,DejaVuSerif.ttf"
  "whipsnap.ttf=DejaVuSansCondensed-BoldOblique.ttf,DejaVuSans-Bold.ttf"
  "ZendaEmbossed.ttf=DejaVuSerifCondensed-BoldItalic.ttf,DejaVuSerif-Bold.ttf"
  "zenda.ttf=DejaVuSerifCondensed.ttf,DejaVuSerif.ttf"
  "ZenFraxFreestyleCondensed.ttf=DejaVuSansCondensed-Oblique.ttf,DejaVuSans.ttf"
  "ZenFrax.ttf=DejaVuSansCondensed.ttf,DejaVuSans.ttf"
  "zxspectr.ttf=DejaVuSansMono-Bold.ttf,DejaVuSansMono.ttf"
)

function(kwel_install_fonts destination)
  file(MAKE_DIRECTORY "${destination}")
  foreach(row ${kwel_font_table})
    string(REPLACE "=" ";" parts "${row}")
    list(GET parts 0 target_name)
    list(GET parts 1 choices)
    string(REPLACE "," ";" choices "${choices}")
    set(found "")
    foreach(choice ${choices})
      if(NOT found AND EXISTS "${KWEL_FONT_SOURCE_DIR}/${choice}")
        set(found "${KWEL_FONT_SOURCE_DIR}/${choice}")
      endif()
    endforeach()
    if(found)
      # configure_file copies again whenever the source changes and re-runs CMake
      # when it does.
      configure_file("${found}" "${destination}/${target_name}" COPYONLY)
    else()
      message(STATUS "font ${target_name}: none of ${choices} is installed; its slot stays empty")
    endif()
  endforeach()
endfunction()

kwel_install_fonts("${CMAKE_BINARY_DIR}/data/fonts")
