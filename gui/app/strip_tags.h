#pragma once
// strip_tags: a tagged text ("<NAME:KIND#VALUE>" links, as TAGGED_TEXT reads them) made
// plain in place: each complete tag leaves its NAME and loses the markup around it.
// A "<" that begins no complete tag (a text cut in the middle of a tag) ends the text
// there, so a half tag never shows its markup. The text only gets shorter.
//
// text is a writable, terminated buffer or null; the same pointer is answered.
char* strip_tags(char* text);
