<h2>Mb update coach pictures</h2>
<p>This message appears about: update coach pictures. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
