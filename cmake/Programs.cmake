quorvane_program(quorvane-server FILES src/apps/ServerMain.cpp USES server)
quorvane_program(quorvane-bench FOLDERS tests/bench USES server)
target_include_directories(quorvane-bench PRIVATE tests)
