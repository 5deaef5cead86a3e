# Bakes the pictures and sounds from their text sources into assets/ beside the programs:
#
#   art/NAME.png, art/NAME@2x.png    every SVG outside a parts/ folder
#   pictures.txt                     a line for each picture: name, width, height, nine-slice border
#   sound/effects/NAME.wav, sound/music/NAME.ogg
#   fonts/body.otf, heavy.otf, script.otf

# Baked files are kept by the hash of their sources, so that all build folders share them. To share them between
# checkouts too, make the folder ~/.cache/vellorin.
if(IS_DIRECTORY $ENV{HOME}/.cache/vellorin)
    set(default_cache $ENV{HOME}/.cache/vellorin/baked)
else()
    set(default_cache ${PROJECT_SOURCE_DIR}/.cache/baked)
endif()
set(VELLORIN_BAKE_CACHE ${default_cache} CACHE PATH "Where baked pictures and sounds are kept for reuse")

set(baked_folder ${PROJECT_BINARY_DIR}/assets)
set(bake ${PROJECT_SOURCE_DIR}/cmake/bake.cmake)
set(run_step ${CMAKE_COMMAND} -DCACHE_FOLDER=${VELLORIN_BAKE_CACHE})
set(baked_files)

set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${art_folder} ${art_folder}/*.svg)
list(FILTER pictures EXCLUDE REGEX "(^|/)parts/")
list(TRANSFORM pictures REPLACE "\\.svg$" "" OUTPUT_VARIABLE picture_names)
foreach(name IN LISTS picture_names)
    set(source ${art_folder}/${name}.svg)
    set(stem ${baked_folder}/art/${name})
    set(depfile ${PROJECT_BINARY_DIR}/picture_parts/${name}.d)
    add_custom_command(
        OUTPUT ${stem}.png ${stem}@2x.png
        COMMAND ${run_step} -DSTEP=picture -DSOURCE=${source} -DOUTPUT=${stem} -DDEPFILE=${depfile} -P ${bake}
        DEPENDS ${source} ${bake}
        DEPFILE ${depfile}
        COMMENT "Baking picture ${name}"
        VERBATIM)
    list(APPEND baked_files ${stem}.png ${stem}@2x.png)
endforeach()

list(TRANSFORM pictures PREPEND ${art_folder}/)
set(name_list ${PROJECT_BINARY_DIR}/picture_names.txt)
list(JOIN picture_names "\n" lines)
file(CONFIGURE OUTPUT ${name_list} CONTENT "${lines}")
add_custom_command(
    OUTPUT ${baked_folder}/pictures.txt
    COMMAND ${run_step} -DSTEP=manifest -DART=${art_folder} -DSOURCE=${name_list} -DOUTPUT=${baked_folder}/pictures.txt
        -P ${bake}
    DEPENDS ${pictures} ${name_list} ${bake}
    COMMENT "Listing the pictures"
    VERBATIM)
list(APPEND baked_files ${baked_folder}/pictures.txt)

set(sound_folder ${PROJECT_SOURCE_DIR}/assets/sound)
file(GLOB_RECURSE tunes CONFIGURE_DEPENDS RELATIVE ${sound_folder} ${sound_folder}/*.abc)
foreach(tune IN LISTS tunes)
    if(tune MATCHES "^music/")
        string(REGEX REPLACE "abc$" ogg clip ${tune})
    else()
        string(REGEX REPLACE "abc$" wav clip ${tune})
    endif()
    add_custom_command(
        OUTPUT ${baked_folder}/sound/${clip}
        COMMAND ${run_step} -DSTEP=sound -DSOURCE=${sound_folder}/${tune} -DOUTPUT=${baked_folder}/sound/${clip}
            -P ${bake}
        DEPENDS ${sound_folder}/${tune} ${bake} ${PROJECT_SOURCE_DIR}/tools/bake_sound
        COMMENT "Baking sound ${clip}"
        VERBATIM)
    list(APPEND baked_files ${baked_folder}/sound/${clip})
endforeach()

# What was baked from a source that has since gone must not stand in for it.
file(GLOB_RECURSE leftovers ${baked_folder}/art/* ${baked_folder}/sound/*)
list(REMOVE_ITEM leftovers ${baked_files})
if(leftovers)
    file(REMOVE ${leftovers})
endif()

function(copy_font role)
    find_file(VELLORIN_FONT_${role} NAMES ${ARGN} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
        PATH_SUFFIXES opentype/league-spartan opentype/lobster OTF)
    configure_file(${VELLORIN_FONT_${role}} ${baked_folder}/fonts/${role}.otf COPYONLY)
endfunction()
copy_font(body LeagueSpartan-Bold.otf)
copy_font(heavy LeagueSpartan-ExtraBold.otf)
copy_font(script lobster.otf Lobster.otf)

add_custom_target(assets ALL DEPENDS ${baked_files})
