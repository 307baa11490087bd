# Writes the page's index.html with the size of the program it loads: cmake -DPROGRAM= -DSOURCE= -DOUTPUT= -P
file(SIZE ${PROGRAM} PROGRAM_BYTES)
configure_file(${SOURCE} ${OUTPUT} @ONLY)
