/* No aliases: glibc_names.h names the functions. */
