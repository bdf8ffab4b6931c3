<h2>Mb quickstart game exists</h2>
<p>This message appears about: quickstart game exists. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
