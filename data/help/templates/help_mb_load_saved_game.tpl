<h2>Mb load saved game</h2>
<p>This message appears about: load saved game. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
