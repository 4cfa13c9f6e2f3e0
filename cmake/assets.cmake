# Gathers in <build>/assets all that the program reads: the art and texts of this tree, the fonts
# of the system and the sounds that tools/compose writes.
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
set(asset_files "")

macro(copy_asset source name)
  add_custom_command(OUTPUT ${ASSET_FOLDER}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_FOLDER}/${name})
  list(APPEND asset_files ${ASSET_FOLDER}/${name})
endmacro()

macro(copy_font file package name)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/linux-libertine truetype/noto)
  if(NOT FONT_${name})
    message(FATAL_ERROR "The font ${file} is missing: install the package ${package}")
  endif()
  copy_asset(${FONT_${name}} fonts/${name})
endmacro()

file(GLOB_RECURSE drawn CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(name IN LISTS drawn)
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()
copy_font(LinBiolinum_RB.otf fonts-linuxlibertine ARJulian.otf)
copy_font(LinBiolinum_R.otf fonts-linuxlibertine Reading.otf)
copy_font(NotoSansEgyptianHieroglyphs-Regular.ttf fonts-noto-core Hieroglyphs.ttf)

set(sounds bg.wav click.wav erreurSnd.wav)
list(TRANSFORM sounds PREPEND ${ASSET_FOLDER}/sounds/)
add_custom_command(OUTPUT ${sounds} DEPENDS compose COMMENT "Composing the sounds"
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_FOLDER}/sounds
                   COMMAND compose ${ASSET_FOLDER}/sounds)
list(APPEND asset_files ${sounds})

add_custom_target(assets ALL DEPENDS ${asset_files})

# The program checks this list at start-up, so that no missing file surprises it later.
string(REPLACE "${ASSET_FOLDER}/" "" names "${asset_files}")
list(JOIN names "\n" manifest)
file(CONFIGURE OUTPUT ${ASSET_FOLDER}/manifest CONTENT "${manifest}\n")
