# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page quorvanz.1 from the program's own English --help, so that the page
# lists the same options and keys as the program:
#   cmake -DPROGRAM=path/to/quorvanz -DVERSION=1.1 -DOUTPUT=quorvanz.1 -P manpage.cmake
execute_process(COMMAND "${PROGRAM}" --lang en --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()

# The help without its usage line, in the manual's own escapes: a backslash is \e, a hyphen is
# \- (so options can be copied from the page), a line may not begin with a control character.
string(REGEX REPLACE "^[^\n]*\n\n" "" help "${help}")
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

file(WRITE "${OUTPUT}" ".TH QUORVANZ 1 \"\" \"quorvanz ${VERSION}\" \"Education\"
.SH NAME
quorvanz \\- how a body at nearly the speed of light looks to an observer
.SH SYNOPSIS
.B quorvanz
[\\fIoptions\\fR]
.SH DESCRIPTION
A teaching program on special relativity. A bar, a rocket or a car flies past an observer
who stands on its line of motion; one row shows it at its rest length, one as the observer
sees it.
.PP
.nf
${help}.fi
.SH FILES
.TP
.I /usr/share/doc/quorvanz/
the pages for teachers: the formulas with a short derivation and a worked example (in
share/doc/quorvanz under /usr/local or ~/.local when installed without the package)
")
