/* Vergleichsmass fuer bench/tempo.sh: liest die genannten Dateien in Stuecken zu 128 KB und
 * zaehlt ihre Zeilenenden mit memchr. So schnell kann ein Programm die Dateien hoechstens
 * lesen; Laden und Wortliste werden daran gemessen. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  static char puffer[128 << 10];
  unsigned long zeilen = 0;
  for (int i = 1; i < argc; ++i) {
    int fd = open(argv[i], O_RDONLY);
    if (fd < 0) {
      perror(argv[i]);
      return 2;
    }
    ssize_t n;
    while ((n = read(fd, puffer, sizeof puffer)) > 0) {
      const char* p = puffer;
      const char* ende = puffer + n;
      while ((p = memchr(p, '\n', (size_t)(ende - p))) != NULL) {
        ++zeilen;
        ++p;
      }
    }
    close(fd);
  }
  printf("%lu\n", zeilen);
  return 0;
}
