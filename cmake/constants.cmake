# The constants of the build, written into platform/build_constants.h.
# A control that only opens an address is left out while its address is empty.
set(DOVREL_SOCIAL_PAGE_LINK "" CACHE STRING "The makers' page on a social network")
set(DOVREL_TALVIK_APP_LINK "" CACHE STRING "The store page of the makers' Talvik app")
set(DOVREL_UPDATE_NOTES_LINK_EN "" CACHE STRING "The update notes in English")
set(DOVREL_UPDATE_NOTES_LINK_FR "" CACHE STRING "The update notes in French")
set(DOVREL_RATE_LINK "" CACHE STRING "The store page on which the game is rated")
foreach(collection BASE CAMPAIGN1 CAMPAIGN2 CAMPAIGN3 PACKS BONUS)
  set(DOVREL_VIDEO_LINK_${collection} "" CACHE STRING "The video of a collection of looks")
endforeach()
set(DOVREL_OTHER_APPS "" CACHE STRING
    "Up to two apps listed after Talvik, as name|description|address;name|description|address")

set(DOVREL_PROBED_ADDRESS "" CACHE STRING "Watched with HEAD requests; empty: always reachable")
set(DOVREL_LEADERBOARD_ID "amulets" CACHE STRING "The leaderboard of amulets earned")
set(DOVREL_ACHIEVEMENT_PREFIX "dovrel." CACHE STRING "Begins every achievement's identifier")
set(DOVREL_AD_UNIT_ID "exit" CACHE STRING "The advertising unit of the exit interstitial")

set(DOVREL_OTHER_APPS_ROWS "")
foreach(app IN LISTS DOVREL_OTHER_APPS)
  string(REPLACE "|" ")~\", R\"~(" fields "${app}")
  string(APPEND DOVREL_OTHER_APPS_ROWS "{R\"~(${fields})~\"}, ")
endforeach()
configure_file(src/platform/build_constants.h.in generated/platform/build_constants.h @ONLY)
