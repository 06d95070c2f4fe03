# The manual page tempulin(1), German like the program (resources/tempulin.1.in), with the
# version filled in and compressed as Debian keeps manual pages. cmake --install and the
# package put it into share/man/man1: the program has no other language, so its one page
# stands where man finds it whatever the reader's locale.
set(TEMPULIN_MANUAL_DIR ${PROJECT_BINARY_DIR}/man)
configure_file(${PROJECT_SOURCE_DIR}/resources/tempulin.1.in ${TEMPULIN_MANUAL_DIR}/tempulin.1 @ONLY)
execute_process(COMMAND gzip -9nkf tempulin.1 WORKING_DIRECTORY ${TEMPULIN_MANUAL_DIR} COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${TEMPULIN_MANUAL_DIR}/tempulin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
