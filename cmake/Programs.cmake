# What the programs share: one run of the game with its embedded servers, and that run under a script's control.
quorvane_library(game_process FOLDERS src/apps/game USES content server)
quorvane_library(drive FOLDERS src/apps/drive USES game_process)
target_include_directories(drive PUBLIC tests)

quorvane_program(quorvane FILES src/apps/GameMain.cpp USES game_process)
quorvane_program(quorvane-server FILES src/apps/ServerMain.cpp USES server)
quorvane_program(quorvane-drive FILES src/apps/DriveMain.cpp USES drive)
quorvane_program(quorvane-bench FOLDERS tests/bench USES drive)
# A slow, lossy line on loopback, for the play scripts.
quorvane_program(quorvane-relay FILES tests/relay/RelayMain.cpp USES base PkgConfig::ENet)
target_include_directories(quorvane-relay PRIVATE tests)
