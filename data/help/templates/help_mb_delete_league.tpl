<h2>Mb delete league</h2>
<p>This message appears about: delete league. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
