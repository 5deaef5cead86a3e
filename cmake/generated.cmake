# Headers written by the build: the settings of a release, and the result grids as text.

set(VELLORIN_STORE_PAGE "" CACHE STRING "Address that the rate-us control opens")
set(VELLORIN_ADVERT_APP_ID "" CACHE STRING "The game's identifier with the interstitial-advert service")
set(VELLORIN_ADVERT_UNIT_ID "" CACHE STRING "The ad unit of the interstitial-advert service")
set(VELLORIN_ADVERT_TIER_UNITS "" CACHE STRING "Ad units of the tiers 50 45 40 35 30 25 20 15 13 7 4 3, between blanks")
set(VELLORIN_VIDEO_GAME_ID "" CACHE STRING "The game's identifier with the video-advert service")
option(VELLORIN_GAME_DEBUG_PANEL "Put the debug panel in the game itself; its tests and tools always have it" OFF)

set(generated_folder ${PROJECT_BINARY_DIR}/generated)

if(VELLORIN_GAME_DEBUG_PANEL)
    set(debug_panel true)
else()
    set(debug_panel false)
endif()
configure_file(cmake/build_settings.h.in ${generated_folder}/build_settings.h @ONLY)

set(grids_file ${PROJECT_SOURCE_DIR}/assets/data/grids.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${grids_file})
file(READ ${grids_file} grids_text)
configure_file(cmake/grids_text.h.in ${generated_folder}/grids_text.h @ONLY)
