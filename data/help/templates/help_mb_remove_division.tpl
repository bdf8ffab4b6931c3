<h2>Mb remove division</h2>
<p>This message appears about: remove division. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
