# Copies the fonts the client ships from Debian's packages (scripts/setup installs them) into
# build/data/fonts; text is laid out with these alone, so every machine renders alike.
set(QUARVYN_FONT_DIR ${CMAKE_BINARY_DIR}/data/fonts)
set(quarvyn_font_files
  truetype/dejavu/DejaVuSans.ttf truetype/dejavu/DejaVuSans-Bold.ttf
  truetype/dejavu/DejaVuSans-Oblique.ttf truetype/dejavu/DejaVuSans-BoldOblique.ttf
  truetype/dejavu/DejaVuSerif.ttf truetype/dejavu/DejaVuSerif-Bold.ttf
  truetype/dejavu/DejaVuSerif-Italic.ttf truetype/dejavu/DejaVuSerif-BoldItalic.ttf
  truetype/dejavu/DejaVuSansMono.ttf truetype/dejavu/DejaVuSansMono-Bold.ttf
  opentype/league-spartan/LeagueSpartan-Regular.otf opentype/league-spartan/LeagueSpartan-Bold.otf
  opentype/junicode/JunicodeTwoBeta-Regular.otf opentype/junicode/JunicodeTwoBeta-Bold.otf
  opentype/junicode/JunicodeTwoBeta-Italic.otf opentype/junicode/JunicodeTwoBeta-BoldItalic.otf
  opentype/ebgaramond/EBGaramond12-Regular.otf opentype/ebgaramond/EBGaramond12-Bold.otf
  opentype/ebgaramond/EBGaramond12-Italic.otf)
foreach(font IN LISTS quarvyn_font_files)
  set(source /usr/share/fonts/${font})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Missing font ${source}: run scripts/setup (fonts-dejavu-core, fonts-dejavu-extra, "
                        "fonts-league-spartan, fonts-junicode, fonts-ebgaramond)")
  endif()
  get_filename_component(name ${font} NAME)
  configure_file(${source} ${QUARVYN_FONT_DIR}/${name} COPYONLY)
endforeach()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/text/FontLibrary.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS QUARVYN_FONT_DIR="${QUARVYN_FONT_DIR}")
