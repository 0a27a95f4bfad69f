# Warnings are on for all of our own code and kept clean.
add_compile_options(-Wall -Wextra)
