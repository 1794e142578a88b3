# The sources behind the network panel and its dispatch, for the stand-alone
# fuzz and benchmark builds (the main build takes them through its globs).
set(DOBRANT_NET_SOURCES
  net/Ansi.cpp
  net/PlayInfo.cpp
  net/internet.cpp
  net/internet_play.cpp
  platform/Sockets.cpp
  platform/Messages.cpp
  rules/GameState.cpp
  rules/functions.cpp
  rules/ScoreSheet.cpp
)
list(TRANSFORM DOBRANT_NET_SOURCES PREPEND "${DOBRANT_SOURCE_ROOT}/")
