#!/usr/bin/env python3
"""The normalised form of a page as a standard HTML parser reads it, for comparison with
the in-game engine's laid-out tree: the title; the body's text in order; per table its
rows, per row its cells with colspan and text; each link's target and text. Text is
compared with every blank removed (wrapping splits text into labels at blanks); a br and
a no-break space count as blanks; tbody, thead and tfoot are ignored; select boxes show
no text yet. Usage: reference_tree.py page.html [more.html ...] > forms.txt"""
import sys

try:
    import html5lib
except ImportError:
    print('FAIL: python3-html5lib is not installed (scripts/deps installs it)', file=sys.stderr)
    sys.exit(3)

HIDDEN = {'script', 'style', 'select', 'head', 'title'}


def squeeze(text):
    return ''.join(text.split())


class Walker:
    def __init__(self):
        self.lines = []
        self.links = []
        self.tables = 0

    def flush(self, sink):
        text = squeeze(''.join(sink))
        if text:
            self.lines.append('text|' + text)
        sink.clear()

    def walk(self, el, sink, deferred, body_level):
        if not isinstance(el.tag, str):
            return  # a comment
        tag = el.tag
        if tag in HIDDEN:
            return
        if tag == 'br':
            sink.append(' ')
            return
        if tag == 'table':
            if body_level:
                self.flush(sink)
                self.table(el)
            else:
                deferred.append(el)
            return
        if tag == 'a':
            text = squeeze(''.join(self.text_of(el)))
            if text:
                self.links.append('link|%s|%s' % (el.get('href', ''), text))
        if el.text:
            sink.append(el.text)
        for child in el:
            self.walk(child, sink, deferred, body_level)
            if child.tail:
                sink.append(child.tail)

    def text_of(self, el):
        out = []
        if not isinstance(el.tag, str):
            return out
        tag = el.tag
        if tag in HIDDEN or tag == 'table':
            return out
        if tag == 'br':
            return [' ']
        if el.text:
            out.append(el.text)
        for child in el:
            out.extend(self.text_of(child))
            if child.tail:
                out.append(child.tail)
        return out

    def rows_of(self, table):
        for child in table:
            if child.tag in ('tbody', 'thead', 'tfoot'):
                yield from self.rows_of(child)
            elif child.tag == 'tr':
                yield child

    def table(self, el):
        number = self.tables
        self.tables += 1
        self.lines.append('table %d' % number)
        for r, row in enumerate(self.rows_of(el)):
            cells = [c for c in row if c.tag in ('td', 'th')]
            self.lines.append('row %d.%d cells=%d' % (number, r, len(cells)))
            for c, cell in enumerate(cells):
                try:
                    span = max(1, min(1000, int(cell.get('colspan', '1'))))
                except ValueError:
                    span = 1
                sink, deferred = [], []
                if cell.text:
                    sink.append(cell.text)
                for child in cell:
                    self.walk(child, sink, deferred, False)
                    if child.tail:
                        sink.append(child.tail)
                self.lines.append('cell %d.%d.%d span=%d|%s' % (number, r, c, span, squeeze(''.join(sink))))
                for nested in deferred:
                    self.table(nested)


def normalised_form(path):
    with open(path, 'rb') as f:
        doc = html5lib.parse(f.read(), treebuilder='etree', namespaceHTMLElements=False)
    walker = Walker()
    title = doc.find('.//title')
    walker.lines.append('title|' + ' '.join((title.text or '').split() if title is not None else []))
    body = doc.find('body')
    sink = []
    if body is not None:
        if body.text:
            sink.append(body.text)
        for child in body:
            walker.walk(child, sink, [], True)
            if child.tail:
                sink.append(child.tail)
    walker.flush(sink)
    return walker.lines + walker.links


if __name__ == '__main__':
    # One page: its form. Several: each form after a line "=== <path>".
    if len(sys.argv) == 2:
        sys.stdout.write('\n'.join(normalised_form(sys.argv[1])) + '\n')
    else:
        for path in sys.argv[1:]:
            sys.stdout.write('=== %s\n' % path + '\n'.join(normalised_form(path)) + '\n')
