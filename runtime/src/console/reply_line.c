/* One reply line for INPUT and LINE INPUT: typed into the window's line editor, or in
 * redirected mode read from standard input up to its line feed (a CR before it is dropped;
 * nothing is echoed). The last line of the input may lack its line end. */
#include "console/console.h"
#include "strings/strings.h"

int rt_read_reply(rt_text *line) {
    line->length = 0;
    if (rt_output_mode() == RT_OUTPUT_WINDOW) {
        rt_edit_line(line);
        return 1;
    }
    int c = rt_stdin_byte();
    if (c < 0) return 0;
    for (; c >= 0 && c != '\n'; c = rt_stdin_byte()) rt_text_add_char(line, (char)c);
    if (line->length > 0 && line->bytes[line->length - 1] == '\r') line->length--;
    return 1;
}
