<h2>Mb update player pictures</h2>
<p>This message appears about: update player pictures. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
