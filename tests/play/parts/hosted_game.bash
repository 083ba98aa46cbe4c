# The frame of a play script in which one game meets a hosted server. The script sources this first, with its name
# and its own arguments: the programs' folder and, optionally, a folder for a screenshot. It sets `bin`, hosted.bash's
# frame with the logs `server` and `game`, and `shot`: the drive's command that takes the screenshot NAME.png in that
# folder, or nothing when none was given.
export LC_ALL=C
bin=$2
shots=${3:-}
source "$(dirname "${BASH_SOURCE[0]}")/hosted.bash"
hosted_script "$1" server game
shot=${shots:+shot $shots/$1.png}
