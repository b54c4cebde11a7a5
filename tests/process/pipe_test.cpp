// Filled below with tests that run the built program through a pipe.
