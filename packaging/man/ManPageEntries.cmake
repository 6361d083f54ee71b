# Run on a page help2man wrote (cmake -DPAGE=FILE -P ManPageEntries.cmake): puts right two
# things that its reading of a --help text gets wrong.
#
# - A command with two synopsis lines (tarvex-cli's "diff A B" and "diff FILE --port ...")
#   becomes one paragraph with the description's first line as its tag: the two lines become
#   two tags of one entry, the description its body.
# - tarvex-sim's fault kinds, listed under --fault, become entries beside the options: they go
#   one level in, under --fault, and the sentence that follows them is --fault's again.
file(READ "${PAGE}" page)

string(REGEX REPLACE "\n\\.IP\n([a-z][^\n]*)\n([a-z][^\n]*)\n\\.TP\n"
       "\n.TP\n\\1\n.PD 0\n.TP\n\\2\n.PD\n" page "${page}")

string(FIND "${page}" "Kinds:\n.TP\n" kinds)
if(NOT kinds EQUAL -1)
    string(REPLACE "Kinds:\n.TP\n" "Kinds:\n.RS\n.TP\n" page "${page}")
    string(REPLACE "\n.IP\nEvery fault " "\n.RE\n.IP\nEvery fault " page "${page}")
endif()

file(WRITE "${PAGE}" "${page}")
