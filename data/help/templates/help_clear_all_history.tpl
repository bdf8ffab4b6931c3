<h2>Clear all history</h2>
<p>This message appears about: clear all history. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
