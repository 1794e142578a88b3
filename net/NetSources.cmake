# The sources behind the network panel and its dispatch, for the stand-alone
# fuzz and benchmark builds (the main build takes them through its globs, and
# only the module from here).
set(DOBRANT_NET_SOURCES
  net/Ansi.cpp
  net/PlayInfo.cpp
  net/NetworkPanel.cpp
  net/NetworkSession.cpp
  net/SessionChat.cpp
  net/SessionRelay.cpp
  net/InviteCode.cpp
  platform/InstallPaths.cpp
  platform/Sockets.cpp
  platform/Messages.cpp
  platform/Pictures.cpp
  platform/Settings.cpp
  platform/SettingsFile.cpp
  platform/Keyring.cpp
  rules/GameState.cpp
  rules/Game.cpp
  rules/GameSnapshot.cpp
  rules/GameEvents.cpp
  rules/DiceGenerator.cpp
  rules/Scoring.cpp
  rules/CellText.cpp
  rules/SheetSums.cpp
  rules/Ranking.cpp
  rules/SheetModel.cpp
  rules/SheetLabels.cpp
  rules/StoredFiles.cpp
)
list(TRANSFORM DOBRANT_NET_SOURCES PREPEND "${DOBRANT_SOURCE_ROOT}/")

# The sockets themselves: the module dobrant_net, which the panel's sockets
# load on their first Open from beside the program.
set(DOBRANT_NET_MODULE_SOURCES
  platform/modules/NetModule.cpp
  platform/modules/SocketErrors.cpp
)
list(TRANSFORM DOBRANT_NET_MODULE_SOURCES PREPEND "${DOBRANT_SOURCE_ROOT}/")

# Builds that module beside the programs of the including project.
function(dobrant_add_net_module)
  add_library(dobrant_net MODULE ${DOBRANT_NET_MODULE_SOURCES})
  set_target_properties(dobrant_net PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(dobrant_net PRIVATE ${DOBRANT_SOURCE_ROOT})
  target_link_libraries(dobrant_net PRIVATE Qt6::Network)
endfunction()

# Internet Play: the same sockets over a relay broker (libmosquitto), every
# record sealed (libsodium). The module dobrant_relay, loaded on the first
# Open in Internet Play.
set(DOBRANT_RELAY_MODULE_SOURCES
  platform/modules/RelayModule.cpp
  platform/modules/RelayLink.cpp
  platform/modules/RelaySeal.cpp
  platform/modules/RelayStream.cpp
)
list(TRANSFORM DOBRANT_RELAY_MODULE_SOURCES PREPEND "${DOBRANT_SOURCE_ROOT}/")

function(dobrant_add_relay_module)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MOSQUITTO REQUIRED IMPORTED_TARGET libmosquitto)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
  find_package(Threads REQUIRED)
  add_library(dobrant_relay MODULE ${DOBRANT_RELAY_MODULE_SOURCES})
  set_target_properties(dobrant_relay PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON AUTOMOC OFF)
  target_include_directories(dobrant_relay PRIVATE ${DOBRANT_SOURCE_ROOT})
  target_link_libraries(dobrant_relay PRIVATE Qt6::Core PkgConfig::MOSQUITTO PkgConfig::SODIUM Threads::Threads)
endfunction()
