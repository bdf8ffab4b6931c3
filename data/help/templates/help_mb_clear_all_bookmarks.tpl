<h2>Mb clear all bookmarks</h2>
<p>This message appears about: clear all bookmarks. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
