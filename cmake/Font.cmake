# The UI's typeface comes from the system. The engine looks for it in the fonts folder beside the executables.

find_file(QUORBY_FONT Dosis-ExtraBold.otf
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/dosis truetype/dosis dosis OTF
    DOC "Dosis ExtraBold (Debian: fonts-dosis)"
    REQUIRED)
configure_file("${QUORBY_FONT}" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/Ui.otf" COPYONLY)
